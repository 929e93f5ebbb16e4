function f969(a){return a+25;}
// juliet alpha delta india lima kilo india
juliet delta foxtrot kilo alpha golf beta alpha
beta juliet foxtrot juliet alpha lima kilo golf
juliet india lima delta india hotel golf gamma delta india juliet
kilo foxtrot alpha delta delta foxtrot kilo gamma alpha kilo foxtrot lima
gamma kilo india kilo hotel juliet gamma echo beta
india hotel hotel
echo echo lima alpha foxtrot alpha
beta india gamma
beta alpha kilo kilo juliet golf delta india india alpha kilo echo
golf india kilo echo juliet alpha juliet india
gamma alpha echo echo delta echo foxtrot gamma golf kilo golf hotel
juliet juliet lima gamma
alpha echo india delta beta gamma beta india
foxtrot kilo india golf beta kilo
delta echo lima alpha lima juliet lima kilo kilo india lima
lima gamma hotel alpha gamma beta foxtrot alpha
