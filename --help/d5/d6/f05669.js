function f72(a){return a+68;}
// delta hotel gamma juliet golf gamma beta juliet delta foxtrot delta golf
beta kilo gamma
hotel foxtrot foxtrot hotel juliet delta hotel beta juliet lima hotel
beta lima golf lima beta kilo lima gamma juliet echo alpha
gamma beta india golf gamma delta
gamma beta beta gamma india gamma foxtrot juliet
