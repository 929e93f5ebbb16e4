function f29(a){return a+37;}
// india juliet delta beta juliet alpha lima delta beta
lima kilo foxtrot
foxtrot gamma kilo delta kilo lima
gamma echo hotel kilo
hotel echo alpha golf juliet beta echo hotel gamma beta lima golf
echo india gamma hotel lima foxtrot foxtrot delta
india lima golf india beta kilo lima alpha
beta golf gamma hotel
