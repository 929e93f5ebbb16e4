function f950(a){return a+17;}
// india delta juliet india lima juliet lima golf kilo kilo delta
gamma echo lima foxtrot foxtrot
beta alpha alpha lima kilo hotel
hotel golf gamma echo
juliet juliet delta golf echo lima alpha delta echo lima beta
kilo india juliet beta foxtrot alpha foxtrot golf lima
gamma beta delta golf beta india lima kilo hotel hotel hotel
hotel golf hotel alpha foxtrot
gamma gamma gamma
