function f158(a){return a+69;}
// delta india lima foxtrot lima delta
echo beta lima hotel lima beta delta juliet echo
india juliet lima golf juliet hotel lima india juliet
