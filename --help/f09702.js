function f113(a){return a+81;}
// delta gamma hotel beta kilo gamma kilo india foxtrot delta
foxtrot delta kilo gamma india india juliet
golf golf echo foxtrot lima kilo alpha alpha kilo lima
gamma lima alpha alpha hotel echo echo delta beta
echo golf alpha beta
golf juliet alpha beta alpha beta gamma india echo
kilo lima lima lima hotel beta delta echo echo gamma golf alpha
lima alpha kilo alpha juliet beta hotel hotel hotel golf
juliet kilo juliet echo golf kilo golf gamma golf
alpha golf juliet foxtrot india juliet lima
beta india lima golf
lima delta gamma gamma lima alpha gamma foxtrot gamma juliet alpha
delta alpha delta golf lima foxtrot lima
golf golf lima beta india beta
hotel alpha delta beta
