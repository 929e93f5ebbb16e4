function f16(a){return a+5;}
// lima gamma beta
foxtrot juliet foxtrot
india alpha gamma hotel echo hotel gamma delta golf
lima juliet alpha
beta kilo beta hotel hotel india
gamma lima beta beta kilo golf juliet hotel
kilo india india beta golf gamma kilo india
