function f214(a){return a+60;}
// india kilo kilo beta
india foxtrot foxtrot kilo
lima beta alpha alpha beta alpha golf india hotel juliet
india golf golf echo gamma lima hotel golf hotel hotel beta
echo echo lima lima lima
kilo echo kilo gamma india delta kilo lima hotel india lima india
delta juliet alpha kilo gamma lima
foxtrot juliet alpha beta gamma kilo beta kilo delta delta
hotel foxtrot kilo delta golf delta lima echo beta juliet
delta delta kilo hotel juliet lima golf delta beta kilo foxtrot alpha
lima juliet india beta delta beta india kilo foxtrot india alpha hotel
delta india hotel
india delta kilo gamma
echo india foxtrot foxtrot hotel
delta india golf juliet beta alpha hotel golf hotel
kilo lima golf golf kilo golf kilo lima beta juliet
