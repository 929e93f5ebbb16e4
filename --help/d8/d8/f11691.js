function f894(a){return a+10;}
// india juliet juliet foxtrot lima beta
kilo foxtrot gamma beta foxtrot foxtrot alpha
alpha juliet hotel kilo lima india delta golf kilo
gamma beta juliet juliet alpha hotel lima
juliet juliet juliet golf delta golf juliet golf echo alpha
foxtrot delta lima alpha hotel hotel beta golf juliet foxtrot juliet
alpha alpha beta beta kilo echo lima lima gamma hotel india golf
