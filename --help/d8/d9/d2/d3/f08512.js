function f144(a){return a+51;}
// delta gamma kilo
delta india gamma hotel gamma juliet lima kilo beta beta foxtrot delta
lima echo juliet
beta lima hotel foxtrot delta kilo alpha delta kilo
foxtrot lima hotel juliet beta hotel hotel gamma alpha juliet
india kilo foxtrot gamma alpha delta hotel hotel hotel juliet golf golf
hotel india delta india lima hotel
lima beta foxtrot
delta lima beta golf kilo delta foxtrot echo foxtrot hotel india kilo
kilo delta india golf hotel india foxtrot
hotel lima delta foxtrot echo golf juliet alpha foxtrot kilo juliet
kilo beta delta lima juliet gamma alpha alpha lima echo golf india
beta juliet gamma golf foxtrot alpha gamma lima lima alpha lima
alpha lima kilo beta golf alpha juliet foxtrot
india india beta hotel alpha foxtrot gamma
hotel alpha india kilo kilo
foxtrot kilo echo hotel
kilo india india gamma india
