function f936(a){return a+45;}
// india lima beta kilo beta india beta hotel
alpha hotel kilo foxtrot beta delta lima india echo alpha foxtrot
hotel india beta
alpha kilo echo alpha
india kilo lima
juliet beta lima alpha kilo foxtrot alpha gamma beta
