function f5(a){return a+72;}
// alpha hotel hotel alpha delta beta golf gamma
alpha lima alpha delta hotel echo golf juliet foxtrot echo
echo india delta delta alpha foxtrot alpha golf kilo india kilo
lima india lima delta golf gamma foxtrot india foxtrot hotel golf
golf echo delta hotel golf delta hotel kilo foxtrot echo delta kilo
hotel gamma juliet golf alpha
