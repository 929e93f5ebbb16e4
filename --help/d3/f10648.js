function f937(a){return a+51;}
// alpha gamma golf delta lima delta beta delta foxtrot kilo golf gamma
hotel gamma beta lima beta alpha india alpha hotel kilo
hotel india foxtrot gamma delta hotel beta kilo lima beta
golf india lima alpha gamma beta gamma india golf beta alpha
beta delta gamma delta
beta alpha lima lima golf gamma juliet lima foxtrot
