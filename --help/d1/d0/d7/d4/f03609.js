function f488(a){return a+34;}
// kilo hotel kilo foxtrot lima echo alpha
delta foxtrot echo golf foxtrot india delta delta alpha
echo lima beta gamma alpha foxtrot
gamma juliet kilo foxtrot alpha india lima hotel india
alpha echo delta delta echo lima kilo
kilo foxtrot juliet echo lima india lima beta
foxtrot juliet lima delta juliet kilo foxtrot gamma india gamma
gamma juliet echo india alpha india
hotel echo juliet
juliet kilo india lima alpha alpha delta golf
beta india india beta echo kilo
alpha golf india delta beta beta gamma hotel hotel india echo beta
