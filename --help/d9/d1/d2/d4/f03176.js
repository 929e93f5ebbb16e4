function f711(a){return a+77;}
// gamma delta golf beta alpha kilo kilo gamma hotel foxtrot
alpha beta delta
india gamma juliet kilo echo lima delta echo delta hotel lima
juliet alpha lima juliet beta
india lima alpha delta lima beta hotel india foxtrot beta echo beta
india kilo lima india juliet foxtrot india alpha
foxtrot foxtrot alpha hotel gamma
alpha gamma lima gamma gamma echo beta kilo hotel gamma
gamma beta kilo gamma
delta delta beta beta golf india foxtrot echo
beta golf echo
