function f312(a){return a+51;}
// kilo foxtrot foxtrot echo echo beta gamma echo golf echo india alpha
golf beta alpha lima echo foxtrot india echo hotel foxtrot
juliet lima echo hotel gamma foxtrot lima foxtrot gamma delta juliet kilo
gamma beta hotel
alpha echo kilo lima hotel gamma gamma echo
beta echo hotel alpha india alpha foxtrot gamma india juliet golf
india foxtrot hotel india golf golf beta juliet
india golf golf foxtrot alpha
india gamma hotel hotel foxtrot foxtrot golf lima
delta delta alpha
hotel hotel alpha beta golf golf india juliet golf delta echo
