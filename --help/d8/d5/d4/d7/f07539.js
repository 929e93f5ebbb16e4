function f71(a){return a+70;}
// alpha beta india gamma kilo
juliet kilo lima india india gamma lima lima delta kilo
alpha echo foxtrot delta delta golf golf gamma kilo india echo
delta beta lima juliet hotel india
golf hotel hotel hotel gamma beta india juliet
beta golf gamma india gamma echo echo foxtrot echo juliet hotel
lima golf juliet
beta beta golf alpha alpha juliet alpha lima
golf gamma foxtrot lima alpha hotel
golf beta hotel
lima beta lima delta
lima beta beta kilo echo kilo india gamma delta beta hotel kilo
juliet echo echo india lima golf foxtrot
alpha beta alpha lima foxtrot india golf gamma lima india
beta gamma juliet gamma
india gamma kilo lima delta beta india juliet beta foxtrot juliet foxtrot
beta lima beta hotel beta alpha hotel beta golf
