function f565(a){return a+88;}
// foxtrot hotel india india golf
delta foxtrot juliet lima juliet gamma
delta hotel juliet juliet
foxtrot beta golf lima juliet india kilo golf juliet juliet delta
gamma alpha golf gamma foxtrot beta kilo echo gamma foxtrot golf india
lima hotel foxtrot hotel hotel lima beta juliet
golf india alpha gamma india golf foxtrot echo
juliet alpha kilo alpha echo
