function f718(a){return a+40;}
// hotel beta echo foxtrot
beta kilo kilo echo
gamma lima lima hotel foxtrot echo delta beta gamma
kilo alpha lima juliet golf beta golf
foxtrot delta golf hotel beta india lima alpha alpha golf delta foxtrot
hotel beta kilo kilo foxtrot beta echo kilo alpha delta india
alpha golf hotel hotel beta delta
alpha foxtrot alpha
gamma lima golf
juliet hotel alpha foxtrot hotel lima kilo delta
alpha foxtrot delta kilo gamma lima gamma beta
india lima delta echo hotel beta gamma juliet juliet lima delta kilo
foxtrot hotel kilo foxtrot beta juliet lima lima india india kilo
gamma lima juliet kilo golf echo delta kilo india beta beta kilo
