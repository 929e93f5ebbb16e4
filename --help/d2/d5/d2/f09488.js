function f481(a){return a+9;}
// delta beta hotel golf alpha india golf delta india juliet india
foxtrot gamma foxtrot kilo golf
india foxtrot golf echo hotel india
juliet beta hotel alpha echo delta delta hotel kilo
kilo alpha alpha delta
golf alpha echo alpha gamma foxtrot kilo alpha beta
golf lima juliet lima beta india foxtrot
foxtrot alpha gamma alpha golf alpha gamma gamma gamma
foxtrot kilo india india india alpha beta alpha gamma foxtrot foxtrot lima
hotel juliet beta foxtrot hotel echo gamma juliet golf hotel kilo hotel
foxtrot gamma echo foxtrot alpha juliet india kilo india
gamma gamma golf
foxtrot india kilo hotel
hotel juliet foxtrot
echo delta beta gamma india echo delta alpha beta gamma alpha
alpha india golf golf echo echo echo
foxtrot alpha foxtrot
delta echo golf echo lima beta
beta gamma echo delta delta hotel hotel
india delta india kilo india gamma juliet hotel
