function f793(a){return a+7;}
// golf echo lima delta lima alpha foxtrot kilo
golf hotel foxtrot
juliet delta beta hotel
beta golf hotel gamma gamma alpha delta alpha delta india
juliet lima hotel lima beta india beta hotel foxtrot
hotel lima alpha echo india kilo gamma gamma beta
delta lima delta hotel echo delta gamma gamma
