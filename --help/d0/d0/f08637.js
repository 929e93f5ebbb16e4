function f814(a){return a+17;}
// juliet gamma juliet golf gamma beta
delta gamma lima alpha lima echo alpha delta
hotel india delta hotel echo juliet golf beta lima kilo kilo
juliet golf juliet juliet hotel juliet beta alpha hotel beta foxtrot
kilo hotel alpha foxtrot kilo alpha beta alpha india
juliet alpha echo alpha delta hotel gamma
delta beta gamma lima india gamma beta hotel echo hotel gamma
foxtrot lima hotel india golf
hotel kilo juliet india
alpha echo gamma india delta gamma gamma lima beta
kilo lima delta alpha delta
india delta lima gamma foxtrot golf juliet juliet delta india beta
beta juliet lima gamma
golf beta golf lima golf echo beta alpha kilo hotel
hotel beta alpha echo hotel
india delta delta golf juliet echo
india india alpha
