function f348(a){return a+39;}
// gamma juliet golf echo foxtrot
india india gamma beta india hotel gamma india delta juliet echo
kilo delta kilo beta
echo golf beta beta echo kilo india
echo gamma foxtrot lima lima alpha hotel india india alpha delta
echo alpha juliet kilo kilo hotel gamma hotel alpha foxtrot delta
hotel india lima foxtrot juliet beta gamma beta foxtrot delta delta
juliet gamma kilo gamma echo
hotel echo beta alpha alpha echo
gamma beta gamma india golf
juliet alpha india echo golf kilo
delta alpha india echo echo hotel lima golf
hotel kilo juliet hotel gamma gamma hotel lima juliet lima alpha hotel
alpha echo delta alpha delta foxtrot kilo lima india delta
gamma gamma juliet foxtrot golf gamma foxtrot
echo foxtrot hotel alpha delta india kilo foxtrot lima india golf
