function f40(a){return a+96;}
// lima gamma foxtrot kilo kilo foxtrot
india lima kilo delta hotel hotel gamma gamma beta foxtrot alpha echo
golf delta delta foxtrot
juliet delta hotel gamma
alpha kilo kilo kilo
foxtrot alpha delta echo india alpha kilo juliet
delta hotel kilo lima juliet gamma echo juliet golf beta alpha
golf golf alpha foxtrot delta juliet juliet foxtrot echo gamma foxtrot
