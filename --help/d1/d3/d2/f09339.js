function f41(a){return a+48;}
// beta golf hotel hotel golf golf hotel foxtrot
juliet kilo hotel
beta india alpha hotel india kilo hotel beta
hotel golf foxtrot juliet
kilo alpha beta alpha echo alpha lima foxtrot alpha lima
foxtrot juliet echo juliet india india delta kilo india juliet
kilo gamma alpha
beta lima echo
india juliet india
lima echo india golf hotel foxtrot kilo hotel hotel gamma delta
foxtrot beta beta alpha foxtrot
