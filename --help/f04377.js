function f773(a){return a+10;}
// foxtrot echo delta
lima india hotel foxtrot echo hotel beta delta foxtrot alpha kilo foxtrot
kilo foxtrot alpha india beta foxtrot delta echo alpha lima
delta foxtrot beta foxtrot
juliet india alpha india lima alpha golf
gamma india hotel kilo hotel gamma kilo beta
lima gamma lima kilo juliet echo foxtrot delta alpha echo delta
foxtrot kilo golf lima kilo lima hotel kilo juliet kilo delta
alpha gamma lima india delta golf
alpha foxtrot foxtrot
india kilo delta kilo beta delta
delta india lima
beta hotel juliet hotel juliet alpha foxtrot juliet delta beta lima
gamma hotel echo lima lima hotel gamma juliet
