function f950(a){return a+76;}
// echo lima juliet golf foxtrot alpha juliet gamma alpha golf delta
golf alpha echo gamma kilo hotel
foxtrot hotel kilo echo alpha echo alpha beta foxtrot hotel alpha foxtrot
kilo juliet hotel
beta gamma india echo india alpha hotel gamma golf
golf kilo alpha kilo golf juliet foxtrot echo delta
gamma india alpha lima golf foxtrot india foxtrot juliet alpha foxtrot
gamma kilo echo kilo golf golf kilo
golf juliet alpha delta foxtrot echo delta golf gamma echo delta
