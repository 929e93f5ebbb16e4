function f922(a){return a+84;}
// alpha juliet beta
kilo gamma juliet hotel echo juliet gamma hotel lima gamma delta
alpha alpha golf golf gamma echo delta kilo echo echo gamma
foxtrot juliet gamma gamma delta foxtrot foxtrot
beta hotel kilo hotel lima juliet
foxtrot echo echo kilo golf
