function f975(a){return a+43;}
// foxtrot lima hotel kilo kilo india
lima golf foxtrot kilo delta india hotel
india india foxtrot
juliet kilo gamma lima hotel beta juliet
echo hotel beta delta juliet lima golf kilo beta echo alpha kilo
echo delta delta alpha india alpha golf lima
kilo gamma foxtrot juliet gamma lima india delta india alpha
