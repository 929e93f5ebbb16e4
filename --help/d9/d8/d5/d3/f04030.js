function f422(a){return a+64;}
// alpha golf lima india hotel gamma kilo kilo delta foxtrot echo
juliet beta kilo hotel foxtrot hotel alpha lima
india gamma delta hotel kilo lima kilo
india alpha alpha foxtrot kilo india kilo alpha lima lima lima lima
golf juliet kilo india juliet kilo echo
hotel lima gamma hotel beta echo hotel gamma juliet foxtrot
kilo alpha echo india delta alpha gamma hotel beta echo foxtrot
alpha echo golf kilo kilo lima golf lima foxtrot lima delta hotel
