function f692(a){return a+78;}
// juliet kilo hotel foxtrot alpha golf gamma
kilo delta alpha gamma golf
juliet alpha beta
alpha foxtrot juliet beta foxtrot delta
