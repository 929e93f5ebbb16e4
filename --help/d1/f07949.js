function f534(a){return a+27;}
// golf gamma delta alpha india delta golf hotel echo
delta juliet alpha foxtrot india india golf delta juliet juliet
juliet delta beta juliet echo gamma beta
kilo golf alpha
kilo echo india gamma golf hotel juliet kilo lima beta hotel foxtrot
beta delta india
juliet echo beta gamma hotel
golf golf golf foxtrot alpha beta delta
beta alpha echo alpha golf juliet alpha delta golf
delta golf juliet foxtrot beta beta foxtrot beta beta
