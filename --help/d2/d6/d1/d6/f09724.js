function f388(a){return a+62;}
// alpha kilo echo echo gamma hotel echo lima alpha
foxtrot alpha india golf beta lima golf golf lima kilo kilo
juliet lima hotel juliet gamma beta gamma golf juliet beta golf alpha
echo golf foxtrot kilo kilo echo alpha echo delta india lima echo
kilo delta lima foxtrot
beta delta alpha
india alpha juliet lima hotel echo gamma beta hotel echo
lima india golf
foxtrot gamma delta lima hotel lima hotel juliet gamma beta alpha beta
