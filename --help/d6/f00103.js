function f123(a){return a+30;}
// beta juliet juliet lima kilo hotel golf echo gamma juliet foxtrot
echo golf beta
hotel golf juliet kilo alpha
kilo gamma lima
juliet india gamma foxtrot alpha gamma golf gamma delta juliet
delta india beta hotel beta hotel beta alpha delta juliet
