function f379(a){return a+67;}
// golf beta kilo hotel lima hotel hotel alpha kilo kilo
gamma alpha gamma lima beta beta golf foxtrot echo
foxtrot alpha india beta echo india kilo foxtrot echo
gamma delta hotel hotel hotel gamma
hotel echo india alpha echo kilo golf india delta golf
hotel beta gamma foxtrot echo delta kilo hotel foxtrot
