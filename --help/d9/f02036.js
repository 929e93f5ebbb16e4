function f471(a){return a+41;}
// lima golf beta juliet juliet
juliet lima kilo india
golf alpha hotel golf kilo alpha gamma beta beta beta india
beta foxtrot beta delta gamma juliet alpha alpha delta lima lima
golf lima gamma delta lima hotel echo kilo foxtrot alpha kilo
alpha delta gamma golf hotel echo
