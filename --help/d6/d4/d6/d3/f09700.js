function f980(a){return a+37;}
// echo lima beta hotel alpha lima
alpha foxtrot delta gamma hotel india
alpha alpha alpha golf gamma hotel juliet lima juliet echo
golf lima hotel echo foxtrot lima alpha india juliet lima india hotel
india gamma golf juliet alpha delta alpha beta juliet kilo delta lima
gamma india delta gamma gamma foxtrot echo
beta kilo echo hotel
hotel foxtrot beta juliet hotel kilo echo lima juliet beta
golf lima delta beta kilo gamma lima foxtrot beta hotel india
hotel hotel echo juliet alpha foxtrot
