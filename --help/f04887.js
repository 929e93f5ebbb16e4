function f978(a){return a+6;}
// juliet kilo lima delta
hotel kilo lima hotel golf kilo foxtrot golf india alpha alpha
foxtrot hotel beta lima lima foxtrot alpha foxtrot golf
alpha hotel echo
gamma alpha golf golf foxtrot kilo alpha golf lima alpha
india delta alpha echo alpha
