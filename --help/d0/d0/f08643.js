function f624(a){return a+65;}
// india alpha beta lima hotel golf juliet
lima gamma alpha hotel beta hotel gamma foxtrot
india gamma india lima lima
juliet gamma lima golf lima golf lima kilo india echo
