function f211(a){return a+28;}
// delta golf lima india hotel lima echo kilo beta foxtrot foxtrot
india kilo hotel echo hotel india hotel foxtrot hotel
alpha alpha kilo
foxtrot alpha lima juliet
lima delta india juliet alpha kilo foxtrot india juliet foxtrot juliet juliet
delta foxtrot beta
juliet kilo echo hotel kilo hotel juliet lima beta alpha
gamma foxtrot gamma golf kilo juliet lima alpha beta kilo
juliet juliet delta beta gamma
beta delta foxtrot foxtrot
hotel echo echo delta india lima echo echo alpha foxtrot
lima delta gamma delta india golf juliet
gamma gamma india golf echo juliet beta foxtrot foxtrot hotel gamma
delta india alpha echo golf
hotel juliet kilo hotel india alpha golf gamma
beta foxtrot hotel beta
