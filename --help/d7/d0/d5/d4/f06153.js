function f526(a){return a+75;}
// gamma alpha gamma echo hotel alpha echo delta juliet india delta
juliet delta beta golf golf golf delta india hotel india
beta foxtrot lima alpha hotel alpha foxtrot
foxtrot kilo hotel kilo kilo india india juliet golf
kilo alpha golf juliet foxtrot hotel echo kilo alpha beta beta
golf kilo lima lima delta kilo echo kilo
gamma india kilo kilo juliet
foxtrot juliet india
juliet golf juliet echo juliet kilo
