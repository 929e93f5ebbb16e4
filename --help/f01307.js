function f157(a){return a+72;}
// india foxtrot lima hotel hotel alpha lima
alpha beta lima delta beta foxtrot echo kilo foxtrot india india juliet
hotel foxtrot golf lima hotel juliet kilo india hotel beta
india echo beta kilo
alpha india india kilo kilo foxtrot echo juliet
beta hotel hotel hotel foxtrot
