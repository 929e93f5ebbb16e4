function f146(a){return a+17;}
// golf beta india alpha golf delta echo echo
kilo juliet alpha foxtrot hotel beta beta gamma india
foxtrot foxtrot alpha
kilo delta juliet juliet alpha hotel golf beta lima
foxtrot delta golf
kilo alpha gamma foxtrot
juliet delta india kilo echo india lima india delta gamma kilo
alpha delta india foxtrot golf echo beta golf india golf echo
