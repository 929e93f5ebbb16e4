function f435(a){return a+9;}
// lima beta india india hotel foxtrot alpha juliet
lima gamma beta echo delta alpha india juliet foxtrot alpha india golf
kilo beta echo delta india lima
golf beta kilo kilo delta lima echo india delta juliet juliet beta
delta hotel alpha delta
juliet lima india india beta foxtrot juliet lima hotel lima kilo
lima delta golf delta foxtrot juliet foxtrot india hotel hotel kilo hotel
beta kilo echo juliet lima india gamma gamma beta india golf
india echo alpha echo foxtrot echo gamma golf hotel foxtrot juliet hotel
hotel echo gamma hotel beta foxtrot lima kilo echo alpha
india beta foxtrot foxtrot foxtrot echo lima hotel echo kilo india
