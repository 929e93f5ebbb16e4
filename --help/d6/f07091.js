function f785(a){return a+35;}
// alpha delta alpha hotel golf india lima delta alpha echo india
golf juliet golf alpha kilo kilo juliet foxtrot lima foxtrot
beta india echo
golf golf kilo delta delta
delta echo gamma delta india beta beta gamma foxtrot gamma india
hotel foxtrot hotel
hotel foxtrot gamma golf
india golf beta alpha juliet hotel
india lima alpha india
hotel hotel beta india golf
golf delta beta juliet beta hotel foxtrot india india alpha
foxtrot india alpha golf kilo beta
india echo gamma kilo
golf golf hotel gamma kilo lima delta
