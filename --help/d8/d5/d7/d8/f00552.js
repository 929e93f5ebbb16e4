function f565(a){return a+50;}
// kilo india kilo
echo delta alpha echo
india gamma alpha kilo echo beta delta alpha india
foxtrot beta gamma lima alpha hotel kilo delta kilo
echo beta echo alpha golf kilo hotel kilo kilo india beta foxtrot
beta echo india foxtrot delta lima gamma india alpha
kilo delta beta kilo
lima delta delta alpha lima beta golf kilo alpha india echo
beta gamma kilo lima alpha hotel foxtrot golf beta alpha beta juliet
alpha foxtrot beta echo alpha
india golf foxtrot gamma beta gamma delta juliet
