function f419(a){return a+6;}
// foxtrot juliet delta lima golf delta beta
kilo gamma lima gamma lima kilo lima lima india
lima golf lima india juliet
juliet lima echo kilo hotel echo golf echo delta delta
foxtrot golf juliet beta foxtrot lima gamma juliet gamma beta lima
juliet kilo golf foxtrot gamma india kilo
delta hotel lima kilo kilo hotel kilo india alpha juliet gamma foxtrot
foxtrot hotel kilo lima india india hotel lima kilo kilo juliet
echo kilo delta beta juliet echo india beta juliet echo juliet echo
hotel echo golf lima beta
