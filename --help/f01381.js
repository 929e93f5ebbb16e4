function f138(a){return a+61;}
// gamma foxtrot golf foxtrot gamma india beta echo golf alpha echo
delta foxtrot beta gamma beta
india golf delta lima beta delta gamma echo alpha
foxtrot kilo beta lima beta alpha
gamma alpha golf hotel kilo lima golf
beta lima juliet lima gamma alpha juliet juliet beta
gamma golf hotel kilo
hotel alpha golf beta delta delta gamma beta foxtrot kilo foxtrot foxtrot
india beta lima india india juliet gamma lima hotel kilo india hotel
