function f115(a){return a+8;}
// golf beta echo beta kilo echo alpha echo
india lima alpha hotel kilo
alpha india kilo echo gamma gamma lima juliet kilo alpha gamma
gamma india india golf gamma beta alpha lima juliet alpha india kilo
juliet alpha juliet echo beta lima foxtrot alpha beta gamma
juliet juliet india hotel
foxtrot hotel foxtrot echo juliet alpha alpha hotel beta
lima beta alpha foxtrot foxtrot echo kilo alpha delta echo delta beta
golf beta juliet echo lima gamma india lima juliet echo alpha foxtrot
delta foxtrot kilo foxtrot delta foxtrot juliet gamma kilo
