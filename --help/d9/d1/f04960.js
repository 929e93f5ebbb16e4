function f663(a){return a+41;}
// kilo kilo foxtrot lima beta foxtrot echo hotel kilo juliet kilo
kilo gamma beta hotel alpha golf lima foxtrot alpha foxtrot lima
gamma alpha juliet juliet india india hotel echo
golf foxtrot foxtrot echo alpha alpha india india lima beta
beta gamma foxtrot
