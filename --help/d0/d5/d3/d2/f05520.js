function f996(a){return a+98;}
// kilo golf india alpha
delta golf foxtrot alpha gamma
delta kilo lima delta kilo echo gamma kilo alpha kilo
kilo delta echo echo lima
kilo foxtrot beta
beta foxtrot golf foxtrot foxtrot foxtrot
delta gamma kilo echo foxtrot kilo hotel gamma hotel beta india
delta beta lima gamma india gamma gamma golf gamma
