function f178(a){return a+3;}
// beta kilo echo kilo beta echo lima india foxtrot juliet
golf lima india juliet alpha beta
hotel foxtrot echo kilo foxtrot foxtrot alpha foxtrot
delta alpha lima foxtrot echo foxtrot foxtrot golf
kilo delta beta lima
hotel golf india
india india echo juliet echo india delta golf foxtrot alpha beta india
golf india hotel india hotel foxtrot kilo gamma juliet
juliet hotel kilo kilo gamma juliet india beta foxtrot
gamma beta echo hotel gamma juliet gamma gamma delta foxtrot
hotel alpha lima india hotel india gamma foxtrot alpha alpha golf
beta hotel hotel beta delta kilo lima golf gamma
juliet alpha kilo beta hotel gamma echo alpha beta juliet india
alpha delta echo lima kilo delta
lima golf gamma beta kilo beta
lima golf foxtrot hotel alpha beta alpha delta india echo delta
alpha kilo lima foxtrot echo foxtrot
hotel alpha delta foxtrot lima golf gamma
