function f843(a){return a+4;}
// juliet golf echo foxtrot hotel beta gamma golf india foxtrot delta lima
kilo foxtrot gamma juliet
delta beta delta gamma delta kilo juliet delta
golf foxtrot delta
gamma beta kilo foxtrot delta lima gamma hotel
lima hotel echo delta delta golf golf
delta kilo hotel echo india delta beta delta lima juliet
delta kilo foxtrot delta juliet beta
kilo lima lima foxtrot alpha juliet
juliet hotel echo india juliet kilo echo kilo gamma lima
gamma lima india golf india alpha beta kilo golf beta india
