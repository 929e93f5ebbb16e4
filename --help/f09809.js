function f406(a){return a+28;}
// kilo golf alpha hotel foxtrot foxtrot delta india alpha golf foxtrot
kilo delta juliet golf
lima alpha beta
delta golf juliet delta india lima delta alpha india india
juliet india gamma beta
juliet foxtrot beta kilo alpha gamma hotel india gamma golf alpha delta
lima golf beta juliet hotel juliet delta
foxtrot alpha gamma juliet india hotel lima juliet
alpha golf hotel hotel kilo
hotel india hotel echo delta foxtrot delta
kilo india beta kilo alpha india beta beta
kilo kilo juliet
golf beta kilo delta gamma gamma gamma foxtrot
beta echo gamma golf delta foxtrot delta
