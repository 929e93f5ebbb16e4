function f90(a){return a+4;}
// juliet echo india
beta hotel beta echo india alpha beta foxtrot india
india juliet hotel juliet gamma gamma kilo juliet juliet golf
foxtrot beta kilo india alpha lima delta beta lima juliet gamma juliet
foxtrot beta hotel gamma delta gamma delta india hotel india
beta alpha hotel lima gamma beta delta golf delta
golf gamma delta kilo beta gamma kilo delta foxtrot foxtrot
kilo alpha lima hotel golf gamma golf golf hotel india golf foxtrot
india golf beta india hotel beta beta hotel echo
