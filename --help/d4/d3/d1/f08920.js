function f716(a){return a+95;}
// juliet juliet kilo beta gamma beta juliet kilo delta lima golf
kilo echo hotel india beta alpha kilo kilo kilo juliet golf
foxtrot juliet india gamma echo beta kilo alpha
delta lima gamma delta india juliet beta delta hotel kilo
alpha india golf kilo
delta delta beta beta juliet hotel kilo juliet
